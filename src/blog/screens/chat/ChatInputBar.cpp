/*
 * Places the camera button, text field and send button by offsets from the width given at
 * construction, and turns taps into calls to two callbacks installed by the owner. A send tap
 * passes the trimmed text out but leaves the field as it is. The field empties only in finishSend,
 * so the owner decides when a message counts as sent.
 */
#include "blog/screens/chat/ChatInputBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "toolkit/color/AppColor.h"

ChatInputBar::ChatInputBar(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f4f6")));
    m_cameraButton = new Button(QRectF(6, 8, 34, 34));
    m_cameraButton->setImage(Image::named(QStringLiteral("chat_camera")));
    m_cameraButton->setAccessibilityLabel(QStringLiteral("相机"));
    m_cameraButton->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_onCamera)
            m_onCamera();
    });
    addSubview(m_cameraButton);
    // The field takes what the buttons leave: at 375 wide it is 375 - 46 - 66 = 263, ending at
    // 309, 4 short of the send button at 313.
    m_textField = new TextField(QRectF(46, 8, frame.width() - 46 - 66, 34));
    m_textField->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#c8c8cd")));
    m_textField->setBorderWidth(0.5);
    m_textField->setCornerRadius(6);
    m_textField->setBackgroundColor(Qt::white);
    m_textField->setAccessibilityLabel(QStringLiteral("消息"));
    addSubview(m_textField);
    m_sendButton = new Button(QRectF(frame.width() - 62, 8, 56, 34));
    m_sendButton->setTitle(QStringLiteral("发送"));
    m_sendButton->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_sendButton->setAccessibilityLabel(QStringLiteral("发送"));
    m_sendButton->addTarget(this, Control::TouchUpInside, [this](Control *) { send(); });
    addSubview(m_sendButton);
}

ChatInputBar::~ChatInputBar() = default;

void ChatInputBar::send()
{
    const QString text = m_textField->text().trimmed();
    // Text made only of spaces trims to empty and stops here too.
    if (text.isEmpty() || !m_onSend)
        return;
    m_onSend(text);
}

void ChatInputBar::finishSend()
{
    m_textField->setText(QString());
}
