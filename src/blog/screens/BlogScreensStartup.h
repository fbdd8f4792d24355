#pragma once

// Fills the screen hooks the microblog provides (the @ picker of the comment box).
void installBlogScreenHooks();
