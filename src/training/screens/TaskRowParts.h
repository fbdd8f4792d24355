#pragma once

class ImageView;
class Label;
class MyTaskModel;
class TableViewCell;
class View;

// What the two task rows share: a white card with the task's picture, title and type at the
// top and its guide line at the bottom.
namespace TaskRowParts {

struct Card
{
    View *card = nullptr;
    ImageView *icon = nullptr;
    Label *title = nullptr;
    Label *typeName = nullptr;
    Label *guid = nullptr;
};

// Builds the card into the cell's content view.
Card build(TableViewCell *cell, double rowHeight);
// The picture (over "courses_pictures"), the title and the type of the task.
void fill(const Card &card, const MyTaskModel &task);

} // namespace TaskRowParts
