#pragma once
// A box that shows one picture in its display mode, painted on its parent's surface.
// Without a picture it draws nothing, so whatever lies beneath shows through.

#include "DecodedPicture.h"
#include "DisplayGeometry.h"
#include "PictureFile.h"
#include "PictureSlot.h"
#include "WindowDefinition.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

class TPictureBox : public QWidget, public IPictureSlot {
public:
  TPictureBox(const TControlRow& row, QWidget* parent);

  // Replaces the picture only when the whole file was read; otherwise throws
  // TPictureError and keeps the picture it had.
  void LoadPicture(const std::string& path) override;
  void SetPicture(TDecodedPicture picture);
  // A picture embedded in the program (a resource path ending in ".jpg" or ".bmp").
  void LoadEmbeddedPicture(const QString& resourcePath);

  bool HasPicture() const;
  // Where the current picture is drawn, in the box's coordinates; empty without a picture.
  TRect PictureRect() const;
  // The pixels held, which may be fewer than the picture's nominal size.
  QSize HeldSize() const;
  TDisplayMode Mode() const;
  bool Centred() const;
  // Asks the decoder for no more pixels than the box shows on this screen.
  TDrawSizeFor DrawSizeFor() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void SetImage(QImage image, TSize nominal);

  TDisplayMode Mode_;
  bool Centred_;
  QImage Image_;
  TSize Nominal_;
};
