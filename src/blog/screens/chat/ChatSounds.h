#pragma once

#include <QObject>

// The conversation's sent and received sounds, two short WAV files of the bundle. Where the
// machine has no sound output they stay silent, without an error.
class ChatSounds : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatSounds)

public:
    enum class Sound { Sent, Received };

    explicit ChatSounds(QObject *parent = nullptr);
    ~ChatSounds() override;

    void play(Sound sound);
    // What was asked to play, in order, sounded or not.
    const QList<Sound> &played() const { return m_played; }

private:
    QList<Sound> m_played;
};
