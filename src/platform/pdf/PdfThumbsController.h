#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/pdf/ThumbsMainToolbar.h"

#include <QList>

#include <functional>

class Button;
class ScrollView;

// Every page of a document as a grid of small pictures under a bar with "取消". A picked page
// is told to the owner, who then closes the screen; so is "取消". The pictures render in the
// background and stay in the thumbnail cache.
class PdfThumbsController : public ViewController, public ThumbsMainToolbarDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PdfThumbsController)

public:
    struct Delegate
    {
        std::function<void(PdfThumbsController *, int page)> gotoPage;
        std::function<void(PdfThumbsController *)> dismissThumbsViewController;
    };
    static constexpr double kTileWidth = 100;
    static constexpr double kTileHeight = 130;

    explicit PdfThumbsController(const PdfFileDocument::Ptr &document, QObject *parent = nullptr);
    ~PdfThumbsController() override;

    void setThumbsDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }

    PdfFileDocument::Ptr document() const { return m_document; }
    ThumbsMainToolbar *mainToolbar() const { return m_mainToolbar; }
    ScrollView *grid() const { return m_grid; }
    QList<Button *> tiles() const { return m_tiles; }

    void tappedInToolbarDoneButton(ThumbsMainToolbar *toolbar, Button *button) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void layoutTiles();

    GuardedDelegate<Delegate> m_delegate;
    PdfFileDocument::Ptr m_document;
    ThumbsMainToolbar *m_mainToolbar = nullptr;
    ScrollView *m_grid = nullptr;
    QList<Button *> m_tiles;
};
