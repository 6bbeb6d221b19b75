/*
 * Gives a platform its default answers: plain Qt calls, and nothing to do when the event loop
 * ends.
 */
#include "Platform.h"

#include <QGuiApplication>
#include <QWidget>

void IPlatform::Raise(QWidget& window) { window.raise(); }

void IPlatform::RequestActivation(QWidget& window) { window.activateWindow(); }

void IPlatform::IdentifyProgram(const QString& entry) { QGuiApplication::setDesktopFileName(entry); }

void IPlatform::EndOfEventLoop(int) {}
