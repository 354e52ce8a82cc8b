#include "deck/problem_fields.h"

#include <array>
#include <cstdlib>

namespace footing {
namespace {

// Where each field lives, by the line it is on. A load field is one of the
// five loads of the service or the factored set.
struct DesignMember {
  std::string_view name;
  float DesignData::*real;
};
struct FootingMember {
  std::string_view name;
  float FootingData::*real;
  int32_t FootingData::*integer;
};
struct LoadMember {
  std::string_view name;
  Loads LoadCase::*set;
  float Loads::*real;
};

constexpr DesignMember kDesignMembers[] = {
    {"N", &DesignData::N},         {"FPC", &DesignData::FPC},     {"FY", &DesignData::FY},
    {"FC", &DesignData::FC},       {"FS", &DesignData::FS},       {"WTS", &DesignData::WTS},
    {"ASP", &DesignData::ASP},     {"CL", &DesignData::CL},       {"CP", &DesignData::CP},
    {"PSMIN", &DesignData::PSMIN}, {"PSMAX", &DesignData::PSMAX}, {"DPL", &DesignData::DPL},
    {"P1MAX", &DesignData::P1MAX}, {"P3MIN", &DesignData::P3MIN},
};

constexpr FootingMember kFootingMembers[] = {
    {"B", &FootingData::B, nullptr},     {"D", &FootingData::D, nullptr},
    {"T", &FootingData::T, nullptr},     {"BC", &FootingData::BC, nullptr},
    {"DC", &FootingData::DC, nullptr},   {"HS", &FootingData::HS, nullptr},
    {"NP", nullptr, &FootingData::NP},   {"S", nullptr, &FootingData::S},
    {"BP", &FootingData::BP, nullptr},   {"DP", &FootingData::DP, nullptr},
    {"DB", &FootingData::DB, nullptr},   {"DD", &FootingData::DD, nullptr},
    {"DT", &FootingData::DT, nullptr},   {"RBD", &FootingData::RBD, nullptr},
    {"RDB", &FootingData::RDB, nullptr},
};

constexpr LoadMember kLoadMembers[] = {
    {"PS", &LoadCase::service, &Loads::P},   {"MTS", &LoadCase::service, &Loads::MT},
    {"VTS", &LoadCase::service, &Loads::VT}, {"MLS", &LoadCase::service, &Loads::ML},
    {"VLS", &LoadCase::service, &Loads::VL}, {"PF", &LoadCase::factored, &Loads::P},
    {"MTF", &LoadCase::factored, &Loads::MT}, {"VTF", &LoadCase::factored, &Loads::VT},
    {"MLF", &LoadCase::factored, &Loads::ML}, {"VLF", &LoadCase::factored, &Loads::VL},
};

constexpr size_t kDesignCount = std::size(kDesignMembers);
constexpr size_t kFootingCount = std::size(kFootingMembers);
constexpr size_t kLoadCount = std::size(kLoadMembers);

// "F5.3" -> real, 5 columns, 3 decimals; "I2" -> integer, 2 columns.
FieldFormat ParseFormat(std::string_view format) {
  FieldFormat f;
  f.integer = format.front() == 'I';
  const char* p = format.data() + 1;
  char* end = nullptr;
  f.width = static_cast<int>(std::strtol(p, &end, 10));
  if (*end == '.') f.decimals = static_cast<int>(std::strtol(end + 1, nullptr, 10));
  return f;
}

template <size_t N, class Member>
std::array<NumberField, N> Build(DeckLine line, const Member (&members)[N]) {
  std::array<NumberField, N> fields;
  for (size_t i = 0; i < N; ++i) {
    const DeckField* field = FindField(line, members[i].name);
    fields[i] = NumberField{field, ParseFormat(field->format)};
  }
  return fields;
}

// The catalogue's entries are constants, so the tables are made once.
const std::array<NumberField, kDesignCount>& DesignFields() {
  static const auto fields = Build(DeckLine::kDesign, kDesignMembers);
  return fields;
}
const std::array<NumberField, kFootingCount>& FootingFields() {
  static const auto fields = Build(DeckLine::kFooting, kFootingMembers);
  return fields;
}
const std::array<NumberField, kLoadCount>& LoadFields() {
  static const auto fields = Build(DeckLine::kLoad, kLoadMembers);
  return fields;
}

template <class Slot, class P>
Slot SlotIn(P& problem, DeckLine line, const NumberField& field, int load) {
  Slot slot;
  switch (line) {
    case DeckLine::kDesign: {
      const auto i = &field - DesignFields().data();
      slot.real = &(problem.design.*kDesignMembers[i].real);
      break;
    }
    case DeckLine::kFooting: {
      const auto i = &field - FootingFields().data();
      if (kFootingMembers[i].integer) {
        slot.integer = &(problem.footing.*kFootingMembers[i].integer);
      } else {
        slot.real = &(problem.footing.*kFootingMembers[i].real);
      }
      break;
    }
    case DeckLine::kLoad: {
      const auto i = &field - LoadFields().data();
      slot.real = &(problem.loads[load].*kLoadMembers[i].set.*kLoadMembers[i].real);
      break;
    }
    case DeckLine::kHeader:
      break;
  }
  return slot;
}

}  // namespace

std::span<const NumberField> NumberFields(DeckLine line) {
  switch (line) {
    case DeckLine::kDesign:
      return DesignFields();
    case DeckLine::kFooting:
      return FootingFields();
    case DeckLine::kLoad:
      return LoadFields();
    case DeckLine::kHeader:
      break;
  }
  return {};
}

const NumberField* FindNumberField(DeckLine line, std::string_view name) {
  for (const NumberField& f : NumberFields(line)) {
    if (f.field->name == name) return &f;
  }
  return nullptr;
}

const NumberField& LoadCountField() {
  static const NumberField nlc = [] {
    const DeckField* field = FindField(DeckLine::kFooting, "NLC");
    return NumberField{field, ParseFormat(field->format)};
  }();
  return nlc;
}

NumberSlot SlotOf(Problem& problem, DeckLine line, const NumberField& field, int load) {
  return SlotIn<NumberSlot>(problem, line, field, load);
}

ConstNumberSlot SlotOf(const Problem& problem, DeckLine line, const NumberField& field,
                       int load) {
  return SlotIn<ConstNumberSlot>(problem, line, field, load);
}

}  // namespace footing
