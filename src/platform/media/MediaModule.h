#pragma once

class CameraFeed;
class DurationReader;
class MediaBackend;
class QObject;
class QString;

// The system's media framework (players, sounds, the camera, and the source element that
// reads devices), in a module of its own (libplatform_media) loaded at its first use, so that
// a start that plays nothing maps none of it.
class MediaModule
{
public:
    virtual ~MediaModule() = default;

    virtual MediaBackend *createPlayer() = 0;
    // Plays a short sound file once; silent, without an error, with no sound output.
    virtual void playSound(const QString &filePath) = 0;
    virtual DurationReader *readDuration(const QString &filePath, QObject *parent) = 0;
    virtual bool hasCamera() = 0;
    // The default camera; null without one.
    virtual CameraFeed *createCamera(QObject *parent) = 0;

    // The module, loaded at the first call; null when it cannot be loaded.
    static MediaModule *shared();
    // The module's library, for ModuleLoader.
    static constexpr const char *library = "platform_media";
};
