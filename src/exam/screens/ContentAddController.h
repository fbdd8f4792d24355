/*
 * Declares the table controller behind the composer's text and picture rows, which reaches its
 * owner through a weak pointer.
 */
#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class AddController;
class ImageAddController;
class TextView;

// The composer's two rows: the text, then the picture grid.
class ContentAddController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentAddController)

public:
    explicit ContentAddController(QObject *parent = nullptr);
    ~ContentAddController() override;

    AddController *addController() const;
    void setAddController(AddController *controller);
    // Loads the view if needed, because the text box does not exist before that.
    TextView *txContent();
    ImageAddController *imageAddController() const { return m_imageAddController; }

    // Row heights follow the pictures.
    void adjustLayout();

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    QPointer<AddController> m_addController;
    QPointer<TextView> m_txContent;
    // Made in the constructor with this controller as parent, so it can be used before the view
    // loads.
    ImageAddController *m_imageAddController = nullptr;
    // Both cells are null until viewDidLoad and are then reused for each reload instead of being
    // dequeued.
    TableViewCell *m_textCell = nullptr;
    TableViewCell *m_pictureCell = nullptr;
};
