// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles the shared precompiled header; it defines nothing.
