// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QHeaderView;

// What a column's title needs in the interface language: its text and the
// header's margins on both sides; 0 for a column without a title.
int columnTitleWidth(const QHeaderView* header, int section);

// A column the person cannot widen: `width` wide, or as wide as its title
// needs when that is more ("Aktivieren" in a column made for "Enable").
// Every fixed column of a table is set through this.
void fixColumnWidth(QHeaderView* header, int section, int width);
