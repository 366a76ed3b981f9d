// Under node the program works on the host's files (NODERAWFS), whose
// streams belong to no mount: fsync goes to the host's file itself.
mergeInto(LibraryManager.library, {
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    try {
      require('fs').fsyncSync(SYSCALLS.getStreamFromFD(fd).nfd);
      return 0;
    } catch (e) {
      return 29;  // EIO
    }
  },
});
