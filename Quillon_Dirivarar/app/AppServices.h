// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/FixFileItem.h"
#include "data/MDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "shared/MFileBook.h"
#include "shared/MSysKit.h"
#include "velkkit/MSysKit.h"
#include "velkkit/MViewModel.h"
#include "velkkit/Throttler.h"

// The services of one run of the application. The launch makes them once its
// folders and settings are ready, keeps them until it returns and lends them
// to the subsystems that use them; nothing else makes them. Members are made
// in the order below, each after what it relies on, and end in reverse.
struct AppServices {
    AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // The configuration of the database file: before anything reads a record.
    MDBHelper database;
    // The user's grants to files and folders outside the data root.
    MFileBook fileBook;
    // Keeping the machine awake while long work runs, and the kit's own
    // record of that activity.
    MSysKit sleepPrevention;
    VelkKit::MSysKit kitActivity;
    // Whether a text input of the kit has the keyboard focus.
    MViewModel kitFocus;
    // Actions let through at most once per interval, per key.
    Throttler throttler;
    // What the repair of file access reaches: the records and the alerts; the
    // editor operations arrive with the editors.
    FilePermissionServices filePermissions;
    // What project groups, presets and the pipeline do for a new project;
    // empty until those subsystems exist.
    ProjectDBHelper::NewProjectServices newProjects;
};
