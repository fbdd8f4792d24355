/*
 * Turns a courseware type number into a new processor. It is made without a parent, so its
 * lifetime is the caller's concern; types 1 and 4 share the video processor.
 */
#include "player/screens/ProcessorFactory.h"

#include "player/screens/ImageUnitProcessor.h"
#include "player/screens/PDFUnitProcessor.h"
#include "player/screens/PractiseUnitProcessor.h"
#include "player/screens/VideoUnitProcessor.h"

namespace ProcessorFactory {

BaseUnitProcessor *processorOfType(qint64 coursewareType)
{
    switch (coursewareType) {
    case 1:
    case 4:
        return new VideoUnitProcessor;
    case 2:
        return new PDFUnitProcessor;
    case 3:
        return new PractiseUnitProcessor;
    case 5:
        return new ImageUnitProcessor;
    default:
        return nullptr;
    }
}

} // namespace ProcessorFactory
