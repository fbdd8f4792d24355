/*
 * Logs either to nowhere, in the base class, or to Qt's message output; noquote() keeps the line
 * free of quotes and escapes.
 */
#include "core/log/BaseLogger.h"

#include "core/log/LogModel.h"

#include <QDebug>

BaseLogger::~BaseLogger() = default;

void BaseLogger::log(const LogModel &)
{
}

void ConsoleLogger::log(const LogModel &entry)
{
    qInfo().noquote() << entry.description();
}
