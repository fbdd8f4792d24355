#include "blog/screens/chat/ChatSounds.h"

#include "platform/AppPaths.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

ChatSounds::ChatSounds(QObject *parent)
    : QObject(parent)
{
}

ChatSounds::~ChatSounds() = default;

QSoundEffect *ChatSounds::effect(Sound sound)
{
    QSoundEffect *&slot = sound == Sound::Sent ? m_sent : m_received;
    if (!slot) {
        slot = new QSoundEffect(this);
        const QString file = sound == Sound::Sent ? QStringLiteral("sounds/message_sent.wav")
                                                  : QStringLiteral("sounds/message_received.wav");
        slot->setSource(QUrl::fromLocalFile(AppPaths::bundleFile(file)));
    }
    return slot;
}

void ChatSounds::play(Sound sound)
{
    m_played.append(sound);
    // No output device: nothing to sound on, and nothing to complain about.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    effect(sound)->play();
}
