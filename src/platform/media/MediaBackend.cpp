#include "platform/media/MediaBackend.h"

#include "platform/OpenGLSharing.h"
#include "platform/media/MediaModule.h"
#include "platform/media/SystemVolume.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
MediaBackend::Factory &installedMediaFactory()
{
    static MediaBackend::Factory factory;
    return factory;
}
} // namespace

MediaBackend::MediaBackend(QObject *parent)
    : QObject(parent)
{
}

MediaBackend::~MediaBackend() = default;

MediaBackend *MediaBackend::create()
{
    if (installedMediaFactory())
        return installedMediaFactory()();
    // The framework's video path stalls after the first picture without shared contexts.
    OpenGLSharing::share(true);
    // The module is built with the program; without it there is no player to give.
    MediaModule *media = MediaModule::shared();
    return media ? media->createPlayer() : nullptr;
}

void MediaBackend::setFactory(Factory factory)
{
    installedMediaFactory() = std::move(factory);
}

SystemVolume::SystemVolume()
    : QObject(QCoreApplication::instance())
{
}

SystemVolume *SystemVolume::shared()
{
    // Goes with the application.
    static QPointer<SystemVolume> shared;
    if (!shared)
        shared = new SystemVolume;
    return shared;
}

void SystemVolume::setVolume(double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (qFuzzyCompare(volume + 1, m_volume + 1))
        return;
    m_volume = volume;
    emit volumeChanged(volume);
}
