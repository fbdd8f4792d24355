/*
 * Declares the table holding the composer's text and pictures, which answers for its rows, heights
 * and footer through the table overrides. The composer, the text view and the counter label are
 * watched through QPointer, while the picture controller and the two cells are plain pointers that
 * start out null.
 */
#pragma once

#include "blog/data/Receiver.h"
#include "blog/data/StaffModel.h"
#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class Label;
class NewBlogController;
class NewBlogPictureController;
class TextView;

// The composer's text and picture rows: the text with its live counter, then the grid.
class NewBlogTextController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewBlogTextController)

public:
    // Typed as qsizetype, the type QString::size() returns, so a text length compares with it
    // without a cast.
    static constexpr qsizetype maxLength = 140;

    explicit NewBlogTextController(QObject *parent = nullptr);
    ~NewBlogTextController() override;

    NewBlogController *blogcontroller() const;
    void setBlogcontroller(NewBlogController *controller);
    TextView *txBlogText();
    Label *lblRestWordCount() const;
    NewBlogPictureController *blogPictureController() const { return m_blogPictureController; }
    // A public member with no setter: changing it from outside runs no code in this class.
    QList<Receiver::Ptr> receivers;

    // Appends "@name " to the text and the colleague to the receivers.
    void atSomeOne(const StaffModel::Ptr &staff);
    // Row heights follow the pictures.
    void adjustLayout();

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForFooter(TableView *tableView, int section) override;
    View *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void updateCounter();

    // QPointer reads null once the object it watches is destroyed, so a use of these three has to
    // allow for null.
    QPointer<NewBlogController> m_blogcontroller;
    QPointer<TextView> m_txBlogText;
    QPointer<Label> m_lblRestWordCount;
    NewBlogPictureController *m_blogPictureController = nullptr;
    TableViewCell *m_textCell = nullptr;
    TableViewCell *m_pictureCell = nullptr;
};
