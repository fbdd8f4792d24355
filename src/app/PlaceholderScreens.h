#pragma once

// Fills the placeholder tabs' rows: the built screens that nothing in the product opens yet.
void installPlaceholderRows();
