#pragma once
// The 39 seeds a game asks about, compiled in. Texts are UTF-8; every character
// also exists in the Central European code page the catalogue was written for.

#include <array>
#include <cstdint>
#include <string_view>

struct TSeedCatalogue {
  static constexpr int SeedCount = 39;

  // Index = seed index = number in the picture file names; index 0 opens every game.
  static constexpr std::array<std::string_view, SeedCount> Name = {
      "Bob koňský",
      "Cizrna beraní",
      "Čirok cukrový",
      "Čočka jedlá",
      "Čočka loupaná",
      "Fazol obecný",
      "Hrách dřeňový",
      "Hrách setý polní zelenosemenný",
      "Hrách setý polní žlutosemenný",
      "Hrách setý rolní peluška",
      "Ječmen dvouřadý",
      "Ječmen víceřadý",
      "Kukuřice koňský zub",
      "Kukuřice obecná",
      "Kukuřice pukancová",
      "Laskavec",
      "Lupina",
      "Oves pluchatý",
      "Oves nahý",
      "Pohanka jedlá",
      "Proso seté",
      "Proso šedé",
      "Pšenice obecná",
      "Rýže setá",
      "Sezam",
      "Sója luštinatá",
      "Tritikale",
      "Vikev setá",
      "Žito seté",
      "Lenička setá",
      "Řepka olejná",
      "Světlice barvířská",
      "Hořčice bílá",
      "Len setý",
      "Mák setý",
      "Ředkev olejná",
      "Slunečnice",
      "Konopí seté",
      "Kramve",
  };

  // Flags: only the value 1 means "has its own pictures"; anything else means placeholder.
  static constexpr std::array<std::int32_t, SeedCount> PairAvailable = {
      1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0,
  };
  static constexpr std::array<std::int32_t, SeedCount> Slot2Available = {
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1,
      1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0,
  };

  // The beginner's drop-down list, in Czech alphabetical order as stored; never re-sorted.
  static constexpr int ChoiceListHigh = 38;
  static constexpr std::array<std::string_view, ChoiceListHigh + 1> ChoiceList = {
      "Bob koňský",
      "Cizrna beraní",
      "Čirok cukrový",
      "Čočka jedlá",
      "Čočka loupaná",
      "Fazol obecný",
      "Hořčice bílá",
      "Hrách dřeňový",
      "Hrách setý polní zelenosemenný",
      "Hrách setý polní žlutosemenný",
      "Hrách setý rolní peluška",
      "Ječmen dvouřadý",
      "Ječmen víceřadý",
      "Konopí seté",
      "Kramve",
      "Kukuřice koňský zub",
      "Kukuřice obecná",
      "Kukuřice pukancová",
      "Laskavec",
      "Len setý",
      "Lenička setá",
      "Lupina",
      "Mák setý",
      "Oves nahý",
      "Oves pluchatý",
      "Pohanka jedlá",
      "Proso seté",
      "Proso šedé",
      "Pšenice obecná",
      "Rýže setá",
      "Ředkev olejná",
      "Řepka olejná",
      "Sezam",
      "Slunečnice",
      "Sója luštinatá",
      "Světlice barvířská",
      "Tritikale",
      "Vikev setá",
      "Žito seté",
  };
};
