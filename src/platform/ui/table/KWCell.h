#pragma once

class KWCellObject;

// The update step of the table-model kit's cells: a cell that takes this interface is given
// the object of its row each time the factory hands it out.
class KWCell
{
public:
    virtual ~KWCell() = default;
    // Fills the cell from the object; whether the cell took it.
    virtual bool shouldUpdateCellWithObject(KWCellObject *object) = 0;
};
