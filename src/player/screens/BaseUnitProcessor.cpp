/*
 * Passes start, stop and cancel on to the delegate, or does nothing without one. An override that
 * skips the base method must tell the host itself.
 */
#include "player/screens/BaseUnitProcessor.h"

BaseUnitProcessor::BaseUnitProcessor(QObject *parent)
    : QObject(parent)
{
}

BaseUnitProcessor::~BaseUnitProcessor() = default;

void BaseUnitProcessor::startProcess()
{
    if (BaseUnitProcessDelegate *host = delegate())
        host->unitProcessingDidStart(this);
}

void BaseUnitProcessor::stopProcess()
{
    if (BaseUnitProcessDelegate *host = delegate())
        host->unitProcessingDidStop(this);
}

void BaseUnitProcessor::cancelProcess()
{
    if (BaseUnitProcessDelegate *host = delegate())
        host->unitProcessingdidCancel(this);
}
