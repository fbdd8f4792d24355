#pragma once

#include "platform/ui/View.h"

#include <functional>

class Button;
class TextField;

// The bar under a conversation: the camera button, a bordered rounded text field and the send
// button. Send reports the text trimmed at both ends; an empty text is not sent.
class ChatInputBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChatInputBar)

public:
    static constexpr double height = 50;

    explicit ChatInputBar(const QRectF &frame = QRectF(0, 0, 375, height));
    ~ChatInputBar() override;

    TextField *textField() const { return m_textField; }
    Button *sendButton() const { return m_sendButton; }
    Button *cameraButton() const { return m_cameraButton; }

    void setSendBlock(std::function<void(const QString &)> block) { m_onSend = std::move(block); }
    void setCameraBlock(std::function<void()> block) { m_onCamera = std::move(block); }
    // After a send: the field empties.
    void finishSend();

private:
    void send();

    TextField *m_textField = nullptr;
    Button *m_sendButton = nullptr;
    Button *m_cameraButton = nullptr;
    std::function<void(const QString &)> m_onSend;
    std::function<void()> m_onCamera;
};
