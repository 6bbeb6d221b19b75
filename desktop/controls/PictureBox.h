#pragma once
// A box that shows one picture in its display mode, painted on its parent's surface.
// Without a picture it draws nothing, so whatever lies beneath shows through.

#include "core/DecodedPicture.h"
#include "core/DisplayGeometry.h"
#include "core/PictureFile.h"
#include "core/PictureSlot.h"
#include "core/ShownPart.h"
#include "layouts/WindowDefinition.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string>

class TPictureBox : public QWidget, public IPictureSlot {
public:
  TPictureBox(const TControlRow& row, QWidget* parent);

  // Replaces the picture only when the whole file was read; otherwise throws
  // TPictureError and keeps the picture it had.
  void LoadPicture(const std::string& path) override;
  void SetPicture(const TDecodedPicture& picture);
  void Clear() override;
  // A picture embedded in the program (a resource path ending in ".jpg" or ".bmp"). It is
  // decoded when the box is first shown or asked about, so a window that starts hidden
  // costs nothing at start-up; a resource that is not there fails at once.
  void LoadEmbeddedPicture(const QString& resourcePath);

  bool HasPicture() const;
  // Where the current picture is drawn, in the box's coordinates; empty without a picture.
  TRect PictureRect() const;
  // The pixels decoded, which may be fewer than the picture's nominal size.
  QSize HeldSize() const;
  TDisplayMode Mode() const;
  bool Centred() const;
  // Asks the decoder for no more pixels than the box shows on this screen.
  TShownPartFor ShownPartFor() const;
  // The box as the picture geometry sees it: its size and display mode on this screen.
  TBoxView View() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // held: the decoded pixels, which lie at heldAt in the picture scaled to scaledSize.
  void SetImage(const QImage& held, QPoint heldAt, QSize scaledSize, TSize nominal);
  void DecodePendingPicture() const;

  TDisplayMode Mode_;
  bool Centred_;
  TSize Nominal_;
  QSize HeldSize_; // the pixels decoded, before only the visible part was kept
  QString PendingResource_;
  QPixmap DrawnPart_;
  QRect DrawnPartRect_;
};
