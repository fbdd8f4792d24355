#pragma once

#include "platform/GuardedRef.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/pdf/PdfToolbarBase.h"

class Button;
class Label;
class ReaderMainToolbar;

// What the reader's bar tells its reader; every operation is optional.
class ReaderMainToolbarDelegate
{
public:
    virtual ~ReaderMainToolbarDelegate() = default;
    virtual void tappedInToolbarDoneButton(ReaderMainToolbar *, Button *) {}
    virtual void tappedInToolbarThumbsButton(ReaderMainToolbar *, Button *) {}
    virtual void tappedInToolbarExportButton(ReaderMainToolbar *, Button *) {}
    virtual void tappedInToolbarPrintButton(ReaderMainToolbar *, Button *) {}
    virtual void tappedInToolbarEmailButton(ReaderMainToolbar *, Button *) {}
    virtual void tappedInToolbarMarkButton(ReaderMainToolbar *, Button *) {}
    virtual void tappedInToolbarGoHomePageButton(ReaderMainToolbar *, Button *) {}
};

// The reader's top bar: the way out, the thumbnails (with a document) and the document's name,
// cut to 12 characters; the mail, print, export and first-page buttons appear only for a
// document that offers them. It fades out and in over 0.25 s and decides nothing itself.
class ReaderMainToolbar : public PdfToolbarBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderMainToolbar)

public:
    static constexpr double kAnimationSeconds = 0.25;
    static constexpr int kNameLength = 12;

    explicit ReaderMainToolbar(const QRectF &frame, const PdfFileDocument::Ptr &document = nullptr,
                               const QString &fileName = QString());
    ~ReaderMainToolbar() override;

    ReaderMainToolbarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReaderMainToolbarDelegate *delegate) { m_delegate.reset(delegate); }

    // The name as the bar shows it: the first 12 UTF-16 units and "..." when longer.
    static QString shownName(const QString &name);

    void hideToolbar();
    void showToolbar();
    // Set once a hide has run to its end; cleared as a show starts.
    bool isBarHidden() const { return m_hidden; }
    // Accepted; the bar shows no bookmark state.
    void setBookmarkState(bool) {}
    void updateBookmarkImage() {}

    Button *doneButton() const { return m_doneButton; }
    Button *thumbsButton() const { return m_thumbsButton; }
    Button *emailButton() const { return m_emailButton; }
    Button *printButton() const { return m_printButton; }
    Button *exportButton() const { return m_exportButton; }
    Button *goHomePageButton() const { return m_goHomeButton; }
    Label *nameLabel() const { return m_nameLabel; }
    // Only on a tablet.
    Label *titleLabel() const { return m_titleLabel; }

    void doneButtonTapped(Button *button);
    void thumbsButtonTapped(Button *button);
    void emailButtonTapped(Button *button);
    void printButtonTapped(Button *button);
    void exportButtonTapped(Button *button);
    void markButtonTapped(Button *button);
    void goHomePageButtonTapped(Button *button);

private:
    Button *imageButton(const QRectF &frame, const QString &image, const QString &name, void (ReaderMainToolbar::*action)(Button *));

    GuardedRef<ReaderMainToolbarDelegate> m_delegate;
    bool m_hidden = false;
    Button *m_doneButton = nullptr;
    Button *m_thumbsButton = nullptr;
    Button *m_emailButton = nullptr;
    Button *m_printButton = nullptr;
    Button *m_exportButton = nullptr;
    Button *m_goHomeButton = nullptr;
    Label *m_nameLabel = nullptr;
    Label *m_titleLabel = nullptr;
};
