/*
 * Defines only the destructor; constructors and contents come from DepartmentCell.
 */
#include "blog/screens/chat/DepartmentChatCell.h"

DepartmentChatCell::~DepartmentChatCell() = default;
