#pragma once

#include <QtGlobal>

class BaseUnitProcessor;

// The unit processor of a courseware type; none for a type it does not know.
namespace ProcessorFactory {
BaseUnitProcessor *processorOfType(qint64 coursewareType);
} // namespace ProcessorFactory
