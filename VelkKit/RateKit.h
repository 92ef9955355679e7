// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Asks the user for a review at a few fixed launch counts and opens the page
// where a review is written. Main thread. Never instantiated.
namespace RateKit {

// Shows the prompt as a sheet on the window when the launch counter
// ("velk_startup") is one of the chosen schedule's milestones (first: 7, 17,
// 27, 37, 77; second: 10, 30, 50, 70) and the user has not accepted before
// ("velk_rated"). True when shown; returns before the user answers.
bool showRatingPromptIfDue(QWidget* window, bool useSecondSchedule);
// First button: remember the acceptance, then open the review page. Second
// button: nothing changes, so the prompt comes again at the next milestone.
void handleRatingResponse(int response);
// The application's page with the review form; before the application has
// named itself, the maker's web page (web-shop builds) or a notice.
void openWriteReview();

} // namespace RateKit
