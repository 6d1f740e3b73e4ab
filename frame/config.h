// The configuration file "kx1cf.ifo" with the two flags of _G_config.
#ifndef VYRN_CONFIG_H
#define VYRN_CONFIG_H

// Read at start-up (created with 00 00 when missing) and written at shut-down.
void carregaConfig();
void salvaConfig();
extern const char* const ARQUIVO_CONFIG;

#endif
