// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"
#include "data/RMonitorFolder.h"
#include "data/RProject.h"
#include "data/RProjectPreset.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The table of speech models in the database: the built-in whisper.cpp models
// written at launch, the one insert every new model record goes through, the
// repair of flags a previous run left behind, and small list queries.
//
// The launch steps take no arguments and decide by themselves whether they
// have work: a catalogue version is recognised by a guard key, a model key it
// adds. They never change a model that exists already, apart from the two
// flags resetModelFlags repairs.
namespace ModelDBHelper {

// The twelve built-in models in list order, as a new catalogue gets them
// (mOrder and fileName are given by saveModels).
QList<RModel> builtInModels();

// Writes the built-in models into an empty catalogue (guard "ggml-small").
void seedSpeechModelCatalogue();
// Adds the models of catalogue 5.4.3 (guard "ggml-large-v2").
void seedSpeechModelCatalogueV543();
// Adds "ggml-large-v3-turbo" to a catalogue written before it existed.
void seedSpeechModelCatalogueV66();
// An encoder left "compiling" becomes "waitCompile"; every "testing" mark is cleared.
void resetModelFlags();

// The launch steps under the names the database's upgrade runner knows them by.
QHash<QString, std::function<void()>> launchSteps();

// Inserts new records in one write transaction: the record at position i gets
// mOrder startOrder + i and the file name "<modelKey>.gguf" or ".bin". Every
// record is inserted, never updated; a key that exists already fails the whole
// transaction (ObjectStoreError) and writes nothing.
void saveModels(qint64 startOrder, QList<RModel> models, bool gguf);

// The downloaded models, smallest size class first (then list order).
QList<RModel> fetchDownloadedModels();
// The watched folders that are active, in the database's order.
QList<RMonitorFolder> fetchActiveMonitorFolders();
// The presets that are not deleted: higher type codes first, then by name.
QList<RProjectPreset> fetchPresets();

} // namespace ModelDBHelper

// The hand-over of the first downloaded model.
namespace FirstTimeKit {
// Gives the model to every listed whisper.cpp project that has none, in one
// write transaction, and remembers it as the latest used model.
void assignModelToProjects(const RModel& model, const QList<RProject>& listedProjects);
// Moves every listed whisper.cpp project without a model to the system
// recognizer with the locale, in one write transaction, and makes that engine
// and locale the ones new file and live projects start with.
void assignSystemRecognizerToProjects(const QString& locale, const QList<RProject>& listedProjects);
} // namespace FirstTimeKit
