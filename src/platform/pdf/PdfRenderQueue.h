#pragma once

#include "platform/pdf/PdfFileDocument.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QImage;
class QThreadPool;

// Renders pages off the main thread, on a pool of its own, and hands each picture back on the
// main thread. The renders of one document can be called off together (by its id): those not
// begun never run, and none of them reports any more.
class PdfRenderQueue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PdfRenderQueue)

public:
    using Done = std::function<void(const QImage &image)>;

    explicit PdfRenderQueue(QObject *parent = nullptr);
    ~PdfRenderQueue() override;

    static PdfRenderQueue *shared();

    // The page fitted into `pixels`; `done` runs on the main thread while `receiver` lives.
    void render(const PdfFileDocument::Ptr &document, int page, const QSize &pixels, QObject *receiver, Done done);
    void cancelOperationsWithGUID(const QString &guid);
    void cancelAllOperations();
    // Renders asked for and not yet reported or called off.
    int pendingCount() const { return m_pending; }

private:
    using Token = std::shared_ptr<std::atomic_bool>;
    Token tokenFor(const QString &guid);

    QThreadPool *m_pool = nullptr;
    QHash<QString, Token> m_tokens;
    int m_pending = 0;
};
