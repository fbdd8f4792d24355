/*
 * Gives CameraFeed and DurationReader their constructors and destructors, and has ModuleLoader
 * fetch the one MediaModule at the first request, keeping the answer, null included.
 */
#include "platform/media/MediaModule.h"

#include "platform/ModuleLoader.h"
#include "platform/media/CameraFeed.h"
#include "platform/media/DurationReader.h"

CameraFeed::CameraFeed(QObject *parent)
    : QObject(parent)
{
}

CameraFeed::~CameraFeed() = default;

DurationReader::DurationReader(QObject *parent)
    : QObject(parent)
{
}

DurationReader::~DurationReader() = default;

MediaModule *MediaModule::shared()
{
    static MediaModule *const module = ModuleLoader::load<MediaModule>(library, "lumoraMediaModule");
    return module;
}
