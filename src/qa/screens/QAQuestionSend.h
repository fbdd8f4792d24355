#pragma once

#include "core/account/AttachmentModel.h"
#include "platform/VXProgressHUD.h"
#include "qa/data/QAImageUploadBatch.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Image;
class ViewController;

// A question sent from the compose screen that the asking screen pushed: the pictures go up
// first, all at once (the first failure stops the others, which stay silent), then the
// question with them. A send while one is on its way is ignored. On success the compose
// screen on top of the asking screen's stack closes; on failure it stays open with the words
// the service refused masked, the progress box goes and the error shows at once. Dies with
// the asking screen, cancelling what is still going up.
class QAQuestionSend final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QAQuestionSend)

public:
    struct Options
    {
        QAImageUploadBatch::Options uploads;
        // Only the pictures stored with an id above 0 go with the question.
        bool onlyPicturesWithStoreId = false;
        VXProgressHUD::MaskType mask = VXProgressHUD::MaskType::Clear;
        QString progressText;
        // Shown once the question is posted; without one the progress box just goes.
        QString successText;
    };

    QAQuestionSend(ViewController *screen, const Options &options);
    ~QAQuestionSend() override;

    // Runs once the question is posted, before the compose screen closes.
    std::function<void()> posted;

    void send(const QString &text, bool syncToBlog, const QList<Image> &pictures, const QList<qint64> &receivers);
    // The question with pictures already stored.
    void post(const QString &text, bool syncToBlog, const QList<AttachmentModel::Ptr> &attachments,
              const QList<qint64> &receivers);
    // The pictures while they go up.
    const QAImageUploadBatch::Ptr &uploads() const { return m_uploads; }

private:
    void failed(const ErrorInfoPtr &error);

    QPointer<ViewController> m_screen;
    Options m_options;
    QAImageUploadBatch::Ptr m_uploads;
    bool m_sending = false;
};
