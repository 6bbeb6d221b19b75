// Another program a person drags files from, as from a file manager: a small window whose
// press starts a drag of the files named on its command line, as file URLs. The scenarios
// press in it, move the pointer to where the files go and let go, so the drop arrives the
// way a real one does, by the window system's protocol (XDND, Wayland's data devices).
// Prints "dropped" or "refused" once the drag is over, and stays for the next one.
//
// Usage: e2e_drag_source [--at X,Y] FILE...   (the window's caption is "Zrnovka e2e drag")

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>
#include <iostream>

namespace {

class TDragSource : public QLabel {
public:
  explicit TDragSource(QList<QUrl> files) : QLabel(QStringLiteral("drag")), Files(std::move(files)) {
    setWindowTitle(QStringLiteral("Zrnovka e2e drag"));
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: #446688; color: white"));
    setFixedSize(64, 64);
  }

protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton)
      return;
    auto* data = new QMimeData;
    data->setUrls(Files);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const Qt::DropAction done = drag->exec(Qt::CopyAction);
    std::cout << (done == Qt::IgnoreAction ? "refused" : "dropped") << std::endl;
  }

private:
  QList<QUrl> Files;
};

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments().mid(1);
  QPoint at(-1, -1);
  if (arguments.size() >= 2 && arguments[0] == QStringLiteral("--at")) {
    const QStringList xy = arguments[1].split(',');
    if (xy.size() == 2)
      at = QPoint(xy[0].toInt(), xy[1].toInt());
    arguments = arguments.mid(2);
  }
  if (arguments.isEmpty()) {
    std::cerr << "usage: e2e_drag_source [--at X,Y] FILE...\n";
    return 2;
  }
  QList<QUrl> files;
  for (const QString& file : arguments)
    files.append(QUrl::fromLocalFile(file));
  TDragSource window(files);
  if (at.x() >= 0)
    window.move(at);
  window.show();
  return QApplication::exec();
}
