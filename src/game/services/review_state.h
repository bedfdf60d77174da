#pragma once

namespace kobalune {

// The steps of the review dialog.
enum class ReviewState { None = -1, Top, Good, Last, Closed, Max };

}  // namespace kobalune
