/*
 * Finds the host by casting the application object; no application gives nullptr.
 */
#include "desktop/forms/FormHost.h"

#include <QCoreApplication>

IFormHost* FormHost() { return dynamic_cast<IFormHost*>(QCoreApplication::instance()); }
