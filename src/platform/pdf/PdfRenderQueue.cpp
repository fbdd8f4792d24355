/*
 * Draws pages on worker threads and posts each result back to the queue's own thread. The renders
 * of one document share a cancel flag, found by its id and tested twice: before drawing, and again
 * before reporting. The workers touch neither the flag table nor the pending count, so these need
 * no lock.
 */
#include "platform/pdf/PdfRenderQueue.h"

#include "platform/AppScoped.h"

#include <QImage>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

PdfRenderQueue::PdfRenderQueue(QObject *parent)
    : QObject(parent)
    , m_pool(new QThreadPool(this))
{
    // The PDF engine draws one page at a time whatever the threads; two keep one render
    // waiting while another runs.
    m_pool->setMaxThreadCount(2);
}

PdfRenderQueue::~PdfRenderQueue()
{
    // Flags are set first so that waiting jobs skip their drawing; the wait then lasts only for
    // renders already under way.
    cancelAllOperations();
    m_pool->waitForDone();
}

PdfRenderQueue *PdfRenderQueue::shared()
{
    return appScoped<PdfRenderQueue>();
}

PdfRenderQueue::Token PdfRenderQueue::tokenFor(const QString &guid)
{
    Token &token = m_tokens[guid];
    if (!token)
        token = std::make_shared<std::atomic_bool>(false);
    return token;
}

void PdfRenderQueue::render(const PdfFileDocument::Ptr &document, int page, const QSize &pixels, QObject *receiver,
                            Done done)
{
    if (!document || !receiver)
        return;
    const Token token = tokenFor(document->guid());
    ++m_pending;
    QPointer<PdfRenderQueue> self(this);
    QPointer<QObject> target(receiver);
    // The worker keeps the document alive; the main thread decides whether the picture is
    // still wanted.
    (void)QtConcurrent::run(m_pool, [self, target, token, document, page, pixels, done = std::move(done)] {
        QImage image;
        if (!token->load())
            image = document->renderPage(page, pixels);
        if (!self)
            return;
        // A cancelled render posts back too, because m_pending is lowered only here. The receiver
        // is checked at this point since it may have gone while the page was drawn.
        QMetaObject::invokeMethod(
            self.data(),
            [self, target, token, image, done] {
                if (self)
                    --self->m_pending;
                if (!token->load() && target && done)
                    done(image);
            },
            Qt::QueuedConnection);
    });
}

void PdfRenderQueue::cancelOperationsWithGUID(const QString &guid)
{
    // Taking the flag out of the table lets a later render of the same document start with a fresh
    // one; a flag left set would cancel that render too. An unknown id yields a null token and
    // nothing happens.
    if (const Token token = m_tokens.take(guid))
        token->store(true);
}

void PdfRenderQueue::cancelAllOperations()
{
    for (const Token &token : std::as_const(m_tokens))
        token->store(true);
    m_tokens.clear();
}
