#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/table/TableViewCell.h"

#include <QDateTime>

class ImageView;
class Label;
class View;

// One message of a conversation: a flat bubble on the outgoing (right) or incoming (left)
// side holding a text or a picture, the sender's round avatar beside it and, where asked, the
// time above it.
class ChatBubbleCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatBubbleCell)

public:
    enum class Side { Outgoing, Incoming };

    static constexpr double avatarSide = 36;
    static constexpr double timestampHeight = 24;
    static constexpr double pictureSide = 120;

    explicit ChatBubbleCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ChatBubbleCell() override;

    Side side() const { return m_side; }
    Label *lblText() const { return m_lblText; }
    ImageView *ivPicture() const { return m_ivPicture; }
    ImageView *ivAvatar() const { return m_ivAvatar; }
    Label *lblTimestamp() const { return m_lblTimestamp; }
    View *bubble() const { return m_bubble; }

    // A text message, or a picture when `text` is empty and `picture` is not null.
    void setMessage(Side side, const QString &text, const Image &picture, const Image &avatar,
                    const std::optional<QDateTime> &timestamp);
    static double heightForMessage(const QString &text, const Image &picture, bool withTimestamp);

    void layoutSubviews() override;

private:
    static QSizeF bubbleSize(const QString &text, const Image &picture);

    Side m_side = Side::Outgoing;
    Label *m_lblTimestamp = nullptr;
    ImageView *m_ivAvatar = nullptr;
    View *m_bubble = nullptr;
    Label *m_lblText = nullptr;
    ImageView *m_ivPicture = nullptr;
    bool m_withTimestamp = false;
    QString m_text;
    Image m_picture;
};
