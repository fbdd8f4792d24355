#include "home/screens/PersonalSignEditController.h"

#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

PersonalSignEditController::PersonalSignEditController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("个性签名"));
}

PersonalSignEditController::~PersonalSignEditController() = default;

void PersonalSignEditController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    m_signField = new TextField(QRectF(15, 20, view()->bounds().width() - 30, 36));
    m_signField->setText(m_sign);
    m_signField->setAccessibilityLabel(QStringLiteral("个性签名"));
    view()->addSubview(m_signField);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
