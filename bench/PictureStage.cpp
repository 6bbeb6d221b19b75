/*
 * Times one round of loading pictures into the quiz window's boxes and painting them, for a chosen
 * way. The stage builds a separate window for each reference way up front, and one shared counter
 * watches the boxes of all the ways. A round clears the counter, loads the files, requests
 * repaints, processes the pending events and then checks the counts. Loading leaves its result in
 * the box, so a reference box's paint event only draws.
 */
#include "bench/PictureStage.h"

#include "bench/ReferenceLoaders.h"
#include "layouts/LookBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include <chrono>
#include <map>
#include <stdexcept>

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// A box of a reference way: paints what its loader prepared, nothing else.
class TReferenceBox : public QWidget {
public:
  TReferenceBox(const TControlRow& row, QWidget* parent) : QWidget(parent), Row(row) {}

  // Held by reference, so the row passed in must outlive the box.
  const TControlRow& Row;
  TPreparedPicture Picture;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The Qt loaders fill Pixmap and the floor fills Image. With both null nothing is drawn, yet
    // the paint event still counts as a paint.
    if (!Picture.Pixmap.isNull())
      painter.drawPixmap(Picture.Position, Picture.Pixmap, Picture.Source);
    else if (!Picture.Image.isNull())
      painter.drawImage(Picture.Position, Picture.Image, Picture.Source);
  }
};

class TPaintCounter : public QObject {
public:
  std::map<const QObject*, int> Paints;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++Paints[watched];
    // False lets the event go on to the box, which still has to paint itself.
    return false;
  }
};

// A quiz window whose picture boxes are replaced by reference boxes of the same rows.
struct TReferenceWindow {
  std::unique_ptr<TForm1> Window;
  // Not owned here: each box is a child of the real box's parent, which deletes it with the
  // window.
  std::array<TReferenceBox*, 4> Boxes{};

  TReferenceWindow(const TLook& look, THeadlessProgram& program) : Window(std::make_unique<TForm1>(look.QuizWindow)) {
    Window->StartPage = program.Form2.get();
    Window->Show();
    ClosePanelOverPictures(*Window);
    const std::array<TPictureBox*, 4> real{Window->Image1, Window->Image2, Window->Image3, Window->Image4};
    for (std::size_t slot = 0; slot < 4; ++slot) {
      auto* box = new TReferenceBox(QuizPictureRow(look, static_cast<int>(slot)), real[slot]->parentWidget());
      box->setGeometry(real[slot]->geometry());
      // Takes the real box's place in the stacking order, so what covers that one covers this one
      // too.
      box->stackUnder(real[slot]);
      real[slot]->hide();
      box->show();
      Boxes[slot] = box;
    }
    // Gets the window's first layout and paint over with now, or they would be charged to the
    // first timed round.
    QCoreApplication::processEvents();
  }
};

} // namespace

const char* WayName(TWay way) {
  switch (way) {
  case TWay::Ours: return "ours";
  case TWay::FairQt: return "fair Qt";
  case TWay::NaiveQt: return "naive Qt";
  case TWay::Floor: return "floor";
  }
  return "?";
}

struct TPictureStage::TWindows {
  THeadlessProgram& Program;
  TReferenceWindow FairQt, NaiveQt, Floor;
  TPaintCounter Counter;

  TWindows(const TLook& look, THeadlessProgram& program)
      : Program(program), FairQt(look, program), NaiveQt(look, program), Floor(look, program) {}

  QWidget* Box(TWay way, int slot) {
    const auto index = static_cast<std::size_t>(slot);
    switch (way) {
    case TWay::Ours:
      return std::array<QWidget*, 4>{Program.Form1->Image1, Program.Form1->Image2, Program.Form1->Image3,
                                     Program.Form1->Image4}[index];
    case TWay::FairQt: return FairQt.Boxes[index];
    case TWay::NaiveQt: return NaiveQt.Boxes[index];
    case TWay::Floor: return Floor.Boxes[index];
    }
    throw std::logic_error("no such way");
  }

  // The casts rely on Box returning a real picture box for Ours and a reference box for the other
  // ways; change the two together.
  void Load(TWay way, int slot, const std::string& path) {
    if (way == TWay::Ours) {
      static_cast<TPictureBox*>(Box(way, slot))->LoadPicture(path);
      return;
    }
    auto* box = static_cast<TReferenceBox*>(Box(way, slot));
    box->Picture = way == TWay::FairQt    ? LoadFairQt(path, box->Row)
                   : way == TWay::NaiveQt ? LoadNaiveQt(path, box->Row)
                                          : LoadFloor(path, box->Row);
  }
};

TPictureStage::TPictureStage(const TLook& look, THeadlessProgram& program)
    : Windows_(std::make_unique<TWindows>(look, program)) {
  for (TWay way : AllWays)
    for (int slot = 0; slot < 4; ++slot)
      Windows_->Box(way, slot)->installEventFilter(&Windows_->Counter);
}

// Defined here because the header only declares TWindows, and unique_ptr needs the complete type
// to delete it.
TPictureStage::~TPictureStage() = default;

TShowTimes TPictureStage::Show(TWay way, const std::vector<TSlotFile>& files) {
  // Paints from earlier rounds must not satisfy the check at the end.
  Windows_->Counter.Paints.clear();
  TShowTimes times;
  const auto start = TClock::now();
  for (const TSlotFile& file : files)
    Windows_->Load(way, file.Slot, file.Path);
  times.LoadMs = MillisecondsSince(start);
  // Only schedules a paint, which processEvents then delivers inside the timed span.
  for (const TSlotFile& file : files)
    Windows_->Box(way, file.Slot)->update();
  QCoreApplication::processEvents(); // paints what changed, as the event loop does next
  times.ShownMs = MillisecondsSince(start);
  // Checked after the last time is taken, so the lookups cost the figures nothing. A box without
  // an entry reads as 0.
  for (const TSlotFile& file : files)
    if (Windows_->Counter.Paints[Windows_->Box(way, file.Slot)] == 0)
      throw std::logic_error(std::string(WayName(way)) + ": a box was not painted");
  return times;
}
