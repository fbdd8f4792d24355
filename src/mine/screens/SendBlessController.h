#pragma once

#include "toolkit/dialog/MaskController.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class BirthStaffModel;
class Button;
class Label;
class TextView;

// The wish dialog: a birthday wish drawn at random from the presets for one colleague, which
// the user may edit, draw again or send. It sends nothing itself: its delegate sends the text
// and closes it.
class SendBlessController : public MaskController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendBlessController)

public:
    static constexpr double kDialogWidth = 300;
    static constexpr double kDialogHeight = 300;
    static constexpr double kEditingTop = 50;
    static constexpr double kSlideDuration = 0.3;

    explicit SendBlessController(QObject *parent = nullptr);
    ~SendBlessController() override;

    static SendBlessController *loadFromSB() { return new SendBlessController; }

    std::shared_ptr<BirthStaffModel> blessToStaff;
    // Held weakly; a SendBlessControllerDelegate gets the text to send.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    // The sixteen presets, one text twice.
    static const QStringList &presetBlessings();
    const QStringList &blessContentArray() const { return m_blessContentArray; }
    // One preset at a random place of the list; `draw` stands in for the random source (tests).
    QString getRandomBlessContent() const;
    static void setRandomSource(std::function<quint32()> draw);

    void actionRandomBlessContent();
    void actionSendBless();
    void actionCancel();

    Label *lblBlessTo();
    TextView *tvBlessContent();
    Button *btnRandom();
    Button *btnSend();
    Button *btnCancel();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void slideDialogTo(double top);

    QPointer<QObject> m_delegate;
    QStringList m_blessContentArray;
    QPointer<Label> m_lblBlessTo;
    QPointer<TextView> m_tvBlessContent;
    QPointer<Button> m_btnRandom;
    QPointer<Button> m_btnSend;
    QPointer<Button> m_btnCancel;
};
