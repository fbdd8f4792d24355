/*
 * Records each request before looking for the media module, so the played list grows even when
 * there is no module and the call returns early.
 */
#include "blog/screens/chat/ChatSounds.h"

#include "platform/AppPaths.h"
#include "platform/media/MediaModule.h"

ChatSounds::ChatSounds(QObject *parent)
    : QObject(parent)
{
}

ChatSounds::~ChatSounds() = default;

void ChatSounds::play(Sound sound)
{
    m_played.append(sound);
    MediaModule *media = MediaModule::shared();
    if (!media)
        return;
    media->playSound(AppPaths::bundleFile(sound == Sound::Sent ? QStringLiteral("sounds/message_sent.wav")
                                                               : QStringLiteral("sounds/message_received.wav")));
}
