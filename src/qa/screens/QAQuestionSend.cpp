/*
 * Sends a new question in two steps: the pictures are uploaded as a batch, then the question is
 * posted with the attachments that came back. m_sending holds off a second send until either step
 * fails or the post succeeds. The object is a child of its screen and may go while a request runs,
 * so callbacks check for it and still take down the progress box when it is gone.
 */
#include "qa/screens/QAQuestionSend.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/NewQAController.h"

QAQuestionSend::QAQuestionSend(ViewController *screen, const Options &options)
    : QObject(screen)
    , m_screen(screen)
    , m_options(options)
{
}

QAQuestionSend::~QAQuestionSend()
{
    // Stops uploads still running when the screen goes, since the question they were for won't be
    // sent.
    if (m_uploads)
        m_uploads->cancel();
}

void QAQuestionSend::send(const QString &text, bool syncToBlog, const QList<Image> &pictures,
                          const QList<qint64> &receivers)
{
    // A second tap while one send is under way is dropped, so the question isn't posted twice.
    if (m_sending)
        return;
    m_sending = true;
    VXProgressHUD::setMaskType(m_options.mask);
    VXProgressHUD::show(m_options.progressText);
    QList<QImage> images;
    // The upload batch takes QImage, so the pictures are converted first, in their order.
    for (const Image &picture : pictures)
        images.append(picture.toImage());
    const QPointer<QAQuestionSend> self(this);
    m_uploads = QAImageUploadBatch::start(
        images, m_options.uploads, {},
        [self, text, syncToBlog, receivers](const QList<AttachmentModel::Ptr> &stored) {
            if (self)
                self->post(text, syncToBlog, stored, receivers);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // The box isn't owned by this object, so it must be dismissed even when there is
            // nobody left to handle the error.
            if (self)
                self->failed(error);
            else
                VXProgressHUD::dismiss();
        });
}

void QAQuestionSend::post(const QString &text, bool syncToBlog, const QList<AttachmentModel::Ptr> &attachments,
                          const QList<qint64> &receivers)
{
    m_sending = true;
    QList<AttachmentModel::Ptr> kept;
    for (const AttachmentModel::Ptr &attachment : attachments) {
        // Null entries are dropped in either mode. With onlyPicturesWithStoreId set, an attachment
        // whose file_store_id is 0 is left out too; without it, that one is kept.
        if (attachment && (!m_options.onlyPicturesWithStoreId || attachment->file_store_id > 0))
            kept.append(attachment);
    }
    const QPointer<QAQuestionSend> self(this);
    // Copied so the success callback can still show it after this object is gone.
    const QString successText = m_options.successText;
    QuestionManager::addQuestionWithContent(
        text, syncToBlog, kept, receivers,
        [self, successText](const QVariant &) {
            // Comes before the check on self: the question was posted, and the box has to change
            // even if the screen has closed.
            if (successText.isEmpty())
                VXProgressHUD::dismiss();
            else
                VXProgressHUD::showSuccessWithStatus(successText);
            if (!self)
                return;
            // Cleared before posted() runs, so a handler that starts another send isn't turned
            // away.
            self->m_sending = false;
            self->m_uploads.reset();
            if (self->posted)
                self->posted();
            NavigationController *stack = self->m_screen ? self->m_screen->navigationController() : nullptr;
            // Pops just when the compose page is still on top; if the user has moved on, the page
            // now in front stays.
            if (stack && qobject_cast<NewQAController *>(stack->topViewController()))
                stack->popViewControllerAnimated(true);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self) {
                VXProgressHUD::dismiss();
                return;
            }
            // Passes the error to the compose page's word masking before failed() reports it; the
            // stack is null when the screen is gone.
            NewQAController::maskRefusedWords(self->m_screen ? self->m_screen->navigationController() : nullptr, error);
            self->failed(error);
        });
}

void QAQuestionSend::failed(const ErrorInfoPtr &error)
{
    // Both marks are cleared so the user can send again after reading the error.
    m_sending = false;
    m_uploads.reset();
    // The progress box goes first, so nothing stays blocked.
    VXProgressHUD::dismiss();
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}
