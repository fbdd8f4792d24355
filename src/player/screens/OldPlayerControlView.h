#pragma once

#include "player/screens/PlayerControlView.h"

class Button;
class Label;

// The older player's control bar: the same slider, pans, play, help and volume as the newer
// bar, with the played and the total time in two labels as hours:minutes:seconds, a discuss
// button (hidden at first) in place of the full-screen button, and bars that slide off the
// edges when hidden. Its bars show from the start, a tap on it hides or shows them, and they
// do not hide by themselves until a tap started the timer.
class OldPlayerControlView : public PlayerControlView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OldPlayerControlView)

public:
    static constexpr double kSlideSeconds = 0.35;

    explicit OldPlayerControlView(const QRectF &frame = QRectF());
    ~OldPlayerControlView() override;

    static OldPlayerControlView *playerControlView() { return new OldPlayerControlView; }

    Label *currentPlayTimeLabel() const { return m_currentPlayTimeLabel; }
    Button *discussButton() const { return m_discussButton; }

    void setPlayedSeconds(double seconds) override;
    void setTotalSeconds(double seconds) override;
    void hideControlView(bool hidden) override;
    void hideDiscussButton() override;
    void actionJoinDiscuss(QObject *sender);

    // H:MM:SS with two-digit hours below ten hours.
    static QString getTimeStringWithSeconds(qint64 seconds);

protected:
    void layoutSubviews() override;

private:
    void placeBars(bool hidden);

    Label *m_currentPlayTimeLabel = nullptr;
    Button *m_discussButton = nullptr;
};
