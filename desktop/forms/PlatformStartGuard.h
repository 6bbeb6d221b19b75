#pragma once
// Connecting to the window system. Where there is no display, Qt ends the program with
// an abort and a paragraph of advice; the player gets one line and exit status 1 instead.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

class TPlatformStartGuard {
public:
  // From here until PlatformStarted, Qt's messages are held back, and a fatal one ends
  // the program with that line.
  explicit TPlatformStartGuard(const char* programPath);
  // The window system is there: the messages held back go out as usual.
  void PlatformStarted();

private:
  struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
  };
  static void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text);

  std::string Name_;
  std::vector<THeldMessage> Held_;
  QtMessageHandler PreviousHandler_ = nullptr;
};

// The line printed when no window can be opened, in Czech and English.
extern const char* const NoDisplayMessage;
