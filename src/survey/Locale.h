// The user's decimal separator, from the environment's locale settings.
#pragma once

// LC_ALL, then LC_NUMERIC, then LANG name the locale; its radix character is the separator.
// The full stop when none is set, the locale is not installed, or its radix is not one byte.
char DecimalSeparatorFromEnvironment();
