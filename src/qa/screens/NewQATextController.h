#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class NewBlogPictureController;
class NewQAController;
class NewQASelectedUsersController;
class TextView;

// The compose screen's rows: the text, the picture grid and the invited colleagues' names.
// It keeps the text within `maxContentLength` UTF-16 units.
class NewQATextController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewQATextController)

public:
    static constexpr double textRowHeight = 160;

    explicit NewQATextController(QObject *parent = nullptr);
    ~NewQATextController() override;

    qint64 maxContentLength = 1024;
    // Replaces the default placeholder when set.
    QString placeHolderString;
    bool isAddNewQuestion = true;

    NewQAController *qaController() const;
    void setQaController(NewQAController *controller);
    TextView *txBlogText();
    NewBlogPictureController *blogPictureController() const { return m_blogPictureController; }
    NewQASelectedUsersController *selectUserController() const { return m_selectUserController; }

    // The rows take the grids' current heights.
    void adjustLayout();
    // The limit rules: a change that would lengthen a text already at the limit is refused;
    // a text past the limit after a change (a paste) is cut to it.
    bool shouldChangeText(const QString &current, const QString &replacement, qsizetype replacedLength);
    void textDidChange();
    // The text's first `limit` units, one less when the cut would split a surrogate pair.
    static QString cutToLimit(const QString &text, qsizetype limit);
    // "最大输入字符为%1个" with the limit, at once.
    void showLimitMessage() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    QPointer<NewQAController> m_qaController;
    QPointer<TextView> m_txBlogText;
    NewBlogPictureController *m_blogPictureController = nullptr;
    NewQASelectedUsersController *m_selectUserController = nullptr;
    TableViewCell *m_textCell = nullptr;
    TableViewCell *m_pictureCell = nullptr;
    TableViewCell *m_usersCell = nullptr;
    bool m_tookKeyboard = false;
};
