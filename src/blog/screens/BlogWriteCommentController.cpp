/*
 * Fits the general comment writer to posts: the placeholder names the person answered, and a
 * picked colleague goes into the text and the receiver list together. `blog` and `comment` must be
 * set before the view loads, because viewDidLoad reads them then.
 */
#include "blog/screens/BlogWriteCommentController.h"

#include "blog/data/AddressBookManager.h"
#include "platform/ui/TextView.h"

#include <QPointer>

BlogWriteCommentController::BlogWriteCommentController(QObject *parent)
    : WriteCommentController(parent)
{
}

BlogWriteCommentController::~BlogWriteCommentController() = default;

void BlogWriteCommentController::viewDidLoad()
{
    WriteCommentController::viewDidLoad();
    // Tested first because a reply carries its post in `blog` too.
    if (comment)
        txtComment()->setPlaceholder(QStringLiteral("回复：%1").arg(comment->commentAuthorName));
    else if (blog)
        txtComment()->setPlaceholder(QStringLiteral("回复：%1").arg(blog->authorName));
}

void BlogWriteCommentController::chooseToAtController(ViewController *, const ModelPtr &person)
{
    const auto staff = std::dynamic_pointer_cast<StaffModel>(person);
    if (!staff) {
        dismissViewControllerAnimated(true);
        return;
    }
    AddressBookManager::defaultManager()->addNewlyStaffs(staff);
    QPointer<BlogWriteCommentController> self(this);
    // The text changes once the picker is dismissed, when the writer may already be gone. "Hi"
    // with staff name "Li" becomes "Hi@Li ".
    dismissViewControllerAnimated(true, [self, staff] {
        if (!self)
            return;
        if (!self->receivers)
            self->receivers = QList<Receiver::Ptr>();
        TextView *text = self->txtComment();
        text->setText(QStringLiteral("%1@%2 ").arg(text->text(), staff->staff_name));
        self->receivers->append(Receiver::make(staff->account_id, staff->account_name));
    });
}
