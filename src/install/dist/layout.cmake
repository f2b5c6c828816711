# Lays out a distribution disk of Parlotte: cmake -DSZDD=... -DPARLOTTE=... -DBRENLOW=...
# -DSETUP=... -DORDERS=... -DICON=... -DTEMPLATE=... -DDIST=... -P layout.cmake
file(MAKE_DIRECTORY ${DIST})
file(COPY_FILE ${SETUP} ${DIST}/setup)
file(CHMOD ${DIST}/setup PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(compress source target size packed)
  execute_process(COMMAND ${SZDD} ${source} ${DIST}/${target} COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE ${source} source_size)
  file(SIZE ${DIST}/${target} target_size)
  set(${size} ${source_size} PARENT_SCOPE)
  set(${packed} ${target_size} PARENT_SCOPE)
endfunction()

compress(${BRENLOW} brenlow.bin BRENLOW_SIZE BRENLOW_PACKED)
compress(${PARLOTTE} PARLOTTE.BI_ PARLOTTE_SIZE PARLOTTE_PACKED)
compress(${ORDERS} ORDERS.RU_ ORDERS_SIZE ORDERS_PACKED)
execute_process(COMMAND ${ICON} ${DIST}/PARLOTTE.PNG COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${DIST}/PARLOTTE.PNG ICON_SIZE)
set(INF_SIZE 0)
configure_file(${TEMPLATE} ${DIST}/BRENLOW.INF @ONLY)
# The list names its own size, which only a second pass knows.
file(SIZE ${DIST}/BRENLOW.INF INF_SIZE)
configure_file(${TEMPLATE} ${DIST}/BRENLOW.INF @ONLY)
