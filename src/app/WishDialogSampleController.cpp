/*
 * Shows the wish dialog over a plain white screen, for a sample colleague built in code. A new
 * dialog is made when the screen appears and none is alive; the QPointer member tells the cases
 * apart, since it turns null once the dialog is destroyed.
 */
#include "app/WishDialogSampleController.h"

#include "mine/data/BirthStaffModel.h"
#include "mine/screens/SendBlessController.h"
#include "platform/ui/View.h"

WishDialogSampleController::WishDialogSampleController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("送祝福"));
}

WishDialogSampleController::~WishDialogSampleController() = default;

SendBlessController *WishDialogSampleController::dialog() const
{
    return m_dialog;
}

void WishDialogSampleController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
}

void WishDialogSampleController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Once more after the user closed it; never a second one over the first.
    if (m_dialog)
        return;
    auto staff = BirthStaffModel::create();
    staff->staff_id = 2;
    staff->staff_name = QStringLiteral("王芳");
    staff->dept_name = QStringLiteral("人力资源部");
    m_dialog = SendBlessController::loadFromSB();
    // Set before the dialog is laid over the screen, so that it has its colleague by then.
    m_dialog->blessToStaff = staff;
    m_dialog->maskOnViewController(this);
}
