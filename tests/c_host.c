/* A host in plain C, with nothing but treasury.h and byte arrays. */
#include <stdio.h>
#include <string.h>
#include <treasury.h>

/* Static, so C fills it with zeros before `main`. */
static char common_area[250542];

/* Compares just the length of the expected text, because the fields carry no terminating zero.
   Gives 1 on a difference. */
static int differs(const char* what, const char* field, const char* expected) {
  const int length = (int)strlen(expected);
  if (memcmp(field, expected, (size_t)length) == 0) return 0;
  fprintf(stderr, "%s is \"%.*s\", not \"%s\"\n", what, length, field, expected);
  return 1;
}

int main(void) {
  char bank[102], account[257], text[53], name_key[33], account_key[27];
  memset(bank, ' ', sizeof bank);
  memset(account, ' ', sizeof account);
  /* The question marks show which key bytes VORPR04 leaves alone: three of them remain after the
     company. */
  memset(account_key, '?', sizeof account_key);
  memcpy(bank, "007BANCO ANDINO", 15);
  memcpy(account, "0001007191-0042", 15);
  memcpy(common_area + 24, "0009", 4);

  /* The first failure ends the chain and becomes the exit code. */
  return VORPR03(bank, account, text) != 0 ||
         differs("the text", text, "BANCO ANDINO                   \xA6 191-0042            ") ||
         VORPR04(common_area, NULL, name_key, account_key, text) != 0 ||
         differs("the name key", name_key, "BANCO ANDINO                  000") ||
         differs("the account key", account_key,
                 "0009?"
                 "?"
                 "?191-0042            ");
}
