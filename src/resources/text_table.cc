// The text table: texts 1 to 48 of the program, Portuguese (Brazil). Some texts hold "‡"
// and "‡Æ" where "ç" and "çã" would be read; they are kept as the program shows them.
#include "resources/text_table.h"

#include <array>
#include <string_view>

namespace quillet {
namespace {

// A text's number is its position, so inserting or removing a line in the middle renumbers every
// text behind it, and the numbers at the right have to be corrected by hand. The size is fixed at
// 48: a surplus text does not compile, but a missing one does and leaves an empty text at the end.
// The space at the end of text 27 is part of it and is returned with it.
constexpr std::array<std::string_view, 48> kTexts = {
    "Bem vindo ao quillet para Windows.",                                            // 1
    "O forma mais facil de criar seus make files para velmor e/ou FWH/C4W/MiniGui",  // 2
    "O que voce quer fazer hoje",                                                    // 3
    "Criar uma nova biblioteca",                                                     // 4
    "Criar uma nova aplica‡ao",                                                      // 5
    "Registrar uma nova biblioteca",                                                 // 6
    "Ver bibliotecas instaladas",                                                    // 7
    "Modificar um makefile existente",                                               // 8
    "Sobre",                                                                         // 9
    "Proximo",                                                                       // 10
    "Op‡oes iniciais",                                                               // 11
    "Seleção Os",                                                                    // 12
    "Seleção Compilador C",                                                          // 13
    "Lib Grafíca",                                                                   // 14
    "Nome do Makefile",                                                              // 15
    "Diretorio inicial para fontes",                                                 // 16
    "Diretorio Recursivo",                                                           // 17
    "Opções do Velmor e Paths",                                                      // 18
    "Path FWH/C4W/Minigui",                                                          // 19
    "Path Arq .Obj",                                                                 // 20
    "Nome Lib/App",                                                                  // 21
    "Declaração Automática de memvar",                                               // 22
    "Variaveis são assumidas M->",                                                   // 23
    "Info. Debug",                                                                   // 24
    "Suprime a info. de numero da linha",                                            // 25
    "Gene Saída pre-processada",                                                     // 26
    "Compile apenas o modulo ",                                                      // 27
    "Defines Usuario",                                                               // 28
    "include Path Usuario",                                                          // 29
    "Usa Libs Externas",                                                             // 30
    "Anterior",                                                                      // 31
    "Sele‡Æo de arquivos",                                                           // 32
    "Codigo Fonte",                                                                  // 33
    "Arquivos selecionados",                                                         // 34
    "Selecionar",                                                                    // 35
    "Remover",                                                                       // 36
    "Selecionar Tudo",                                                               // 37
    "Remover Tudo",                                                                  // 38
    "Instala nova Lib",                                                              // 39
    "Descri‡Æo da Lib",                                                              // 40
    "Nome da Lib",                                                                   // 41
    "Tipo da Lib",                                                                   // 42
    "Caminho da Lib",                                                                // 43
    "Quillet para Windows",                                                          // 44
    "Cancela",                                                                       // 45
    "Selecione Arq. Prin.",                                                          // 46
    "Usa Recursos",                                                                  // 47
    "Estilo WinXp",                                                                  // 48
};

// A lookup yields at most this many characters.
constexpr std::size_t kTextLimit = 248;

// In UTF-8 every byte of a character after its first has the form 10xxxxxx, and the mask 0xC0
// keeps just those two top bits. For "ç", the bytes 0xC3 0xA7, the first gives 0xC0 and so starts
// a character, while the second gives 0x80 and continues it.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

// Counts characters by their first bytes and cuts where the first surplus character begins. With
// "Opções" and a limit of 3, O, p and ç take bytes 0 to 3; õ starts at byte 4 with the count
// already at 3, so the first 4 bytes, "Opç", are returned. What counts is code points, so a
// combining mark counts on its own.
std::string LimitCharacters(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // This has to come before the test of the limit: otherwise the last permitted character would
    // lose its remaining bytes once the count has reached the limit.
    if (IsContinuationByte(text[i])) continue;
    // The test stands before the increment, so a text of exactly `limit` characters runs through
    // the loop uncut. With a limit of 0 the first character already ends the loop and the result
    // is empty.
    if (characters == limit) return std::string(text.substr(0, i));
    ++characters;
  }
  // Reached when the text has no more than `limit` characters, the empty text included.
  return std::string(text);
}

// The result is a string of its own, so the caller may change or keep it without touching the
// table.
std::string LoadText(int id) {
  // Ids count from 1, so 0 and negative ids are refused along with those above the table's size.
  // The check must precede the lookup, because operator[] of the array does not check its index.
  if (id < 1 || id > static_cast<int>(kTexts.size())) return {};
  // Id 1 reads element 0 and id 48 element 47. The texts now in the table are all far shorter than
  // the limit, so it only takes effect if a much longer one is added.
  return LimitCharacters(kTexts[static_cast<std::size_t>(id - 1)], kTextLimit);
}

}  // namespace quillet
