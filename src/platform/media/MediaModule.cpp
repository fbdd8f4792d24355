#include "platform/media/MediaModule.h"

#include "platform/ModuleLoader.h"
#include "platform/OpenGLSharing.h"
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
    static MediaModule *const module = [] {
        // The framework's video path stalls after the first picture without shared contexts.
        OpenGLSharing::share(true);
        return ModuleLoader::load<MediaModule>("platform_media", "lumoraMediaModule");
    }();
    return module;
}
