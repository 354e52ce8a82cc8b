// The derivation of a problem and the history of its design in the JSON
// results (`--json-derivation`): the member "derivation" of a record, for
// scripts that check a calculation or plot a design's course.
//
//   "derivation": {
//     "blocks": [{"kind": "case", "title": "...", "case": 3, "loads": "service",
//                 "rows": ["MAX.P1", ...], "steps": [
//        {"name": "KB", "formula": "(M1 * IVV - M2 * IUV) / DET",
//         "typeset": "(M1·IVV − M2·IUV) / DET", "inputs": {"M1": 12.5, ...},
//         "value": 0.4567, "unit": "ksf/ft", "section": "5.2"},
//        {"name": "P", "given": "PS of load case 3", "value": 520, ...},
//        {"note": "..."}, {"heading": "..."}, ...]}, ...],
//     "history": [{"move": "start", "B": 6, "D": 6, "T": 1.5}, ...],
//     "faults": []}
//
// docs/results.md describes every member, docs/results.schema.json holds
// the schema. A formula's inputs are the names it uses, each with the value
// the program put in; evaluated in 32-bit floats in the order written, it
// gives `value` exactly.

#ifndef FOOTING_EXPORT_DERIVATION_JSON_H_
#define FOOTING_EXPORT_DERIVATION_JSON_H_

#include "derive/derivation.h"
#include "export/json_text.h"
#include "solve/result.h"

namespace footing {

// The member "derivation" of the record of `r`, with its derivation `d`.
void WriteDerivationJson(const Result& r, const Derivation& d, JsonText& j);

}  // namespace footing

#endif  // FOOTING_EXPORT_DERIVATION_JSON_H_
