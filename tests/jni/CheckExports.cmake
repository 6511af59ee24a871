# Fails unless LIBRARY exports the phone's 15 natives, the load hook, orvell.Engine and nothing else.
execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
list(FILTER symbols EXCLUDE REGEX "^(JNI_OnLoad$|Java_orvell_Engine_)")
list(LENGTH symbols count)
list(FILTER symbols EXCLUDE REGEX "^Java_com_quorvel_")
if(symbols OR NOT count EQUAL 15)
    message(FATAL_ERROR "${count} other exports, where 15 natives belong. Strangers: ${symbols}")
endif()
